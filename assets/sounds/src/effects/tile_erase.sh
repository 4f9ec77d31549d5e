# Two quick rising chimes: a pair leaves the board.
chime low 1318.5 0.3
chime high 1760 0.34 0.06 0.8
layer sparkle synth 0.2 whitenoise vol 0.5 highpass 7000 fade l 0.002 0.2 0.19 vol 0.05 pad 0.05
mix low high sparkle
