# A light wooden tap: a tile picked up, or a tap that removes nothing.
layer wood synth 0.1 sine 740:700 fade l 0.001 0.1 0.098
layer knock synth 0.1 sine 1480 fade l 0.001 0.05 0.049 vol 0.25
layer grain synth 0.015 pinknoise vol 0.5 bandpass 1800 1.2q fade h 0.001 0.015 0.013 vol 0.3
mix wood knock grain
