# A goal icon lands on its counter: a small high sparkle.
chime a 2637 0.3
chime b 3136 0.3 0.05 0.7
layer sparkle synth 0.25 whitenoise vol 0.5 highpass 8000 fade l 0.002 0.25 0.24 vol 0.06
mix a b sparkle
