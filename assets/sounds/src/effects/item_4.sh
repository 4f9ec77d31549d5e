# The block breaker: a low knock, and stones crumble away.
layer knock synth 0.25 sine 130:50 fade l 0.002 0.25 0.24
layer crumble synth 0.55 brownnoise vol 0.5 lowpass 1800 tremolo 28 95 fade l 0.003 0.55 0.53 vol 0.8
layer grit synth 0.3 pinknoise vol 0.5 bandpass 1200 1q tremolo 41 90 fade l 0.002 0.3 0.29 vol 0.25 pad 0.03
mix knock crumble grit
