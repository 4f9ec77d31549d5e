# A seed goes into soft earth, and something stirs.
layer plop synth 0.1 sine 320:140 fade l 0.002 0.1 0.095
layer earth synth 0.08 brownnoise vol 0.5 lowpass 900 fade h 0.002 0.08 0.07 vol 0.5
layer sprout synth 0.35 sine 620:980 tremolo 9 25 fade h 0.04 0.35 0.2 vol 0.35 pad 0.12
mix plop earth sprout
