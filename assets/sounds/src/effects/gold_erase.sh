# A bright shimmer of three metal notes: gold leaves the board.
bell a 1568 0.45
bell b 2093 0.45 0.045 0.85
bell c 2637 0.5 0.09 0.7
layer sparkle synth 0.45 whitenoise vol 0.5 highpass 8000 tremolo 22 80 fade l 0.01 0.45 0.4 vol 0.08
mix a b c sparkle
