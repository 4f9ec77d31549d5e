# The release: a key clicks, then a rising arpeggio unwraps and unlocks the tiles.
layer click synth 0.02 pinknoise vol 0.5 bandpass 2400 2q fade l 0.0005 0.02 0.019 vol 0.6
chime a 1046.5 0.5 0 0.6
chime b 1318.5 0.5 0.11 0.55
chime c 1568 0.5 0.18 0.5
chime d 2093 0.6 0.25 0.45
layer shimmer synth 0.6 whitenoise vol 0.5 highpass 6500 tremolo 20 70 fade h 0.1 0.6 0.4 vol 0.05 pad 0.1
mix click a b c d shimmer
