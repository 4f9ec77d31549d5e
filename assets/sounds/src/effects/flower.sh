# Water sprinkles and the flower opens: a rising run of chimes.
layer water synth 1.2 pinknoise vol 0.5 highpass 2500 tremolo 13 60 fade h 0.03 1.2 0.6 vol 0.12
chime n1 1046.5 0.5 0 0.5
chime n2 1174.7 0.5 0.08 0.5
chime n3 1318.5 0.5 0.16 0.5
chime n4 1568 0.5 0.24 0.5
chime n5 1760 0.55 0.32 0.5
chime n6 2093 0.7 0.40 0.55
chime n7 2637 0.8 0.48 0.45
mix water n1 n2 n3 n4 n5 n6 n7
