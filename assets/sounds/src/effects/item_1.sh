# The bomb: a round, muffled poof with a sparkle after it; never a bang.
layer boom synth 0.35 sine 110:42 fade l 0.004 0.35 0.33
layer puff synth 0.6 brownnoise vol 0.5 lowpass 900 fade l 0.004 0.6 0.58 vol 0.9
layer sparkle synth 0.4 whitenoise vol 0.5 highpass 7000 tremolo 25 90 fade h 0.05 0.4 0.3 vol 0.06 pad 0.15
mix boom puff sparkle
