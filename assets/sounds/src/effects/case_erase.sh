# The suitcase snaps shut: two latch clacks, then a small bright chord.
layer lid synth 0.09 sine 200:90 fade l 0.001 0.09 0.088
layer clack1 synth 0.02 pinknoise vol 0.5 bandpass 2200 2q fade l 0.0005 0.02 0.019 vol 0.5
layer clack2 synth 0.02 pinknoise vol 0.5 bandpass 2600 2q fade l 0.0005 0.02 0.019 vol 0.45 pad 0.07
chime c 1046.5 0.4 0.12 0.55
chime g 1568 0.4 0.15 0.45
mix lid clack1 clack2 c g
