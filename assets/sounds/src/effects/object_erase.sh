# A happy upward hop and a little chord: a bear is free.
layer hop synth 0.2 sine 392:880 tremolo 14 20 fade h 0.003 0.2 0.08 vol 0.8
chime c 1046.5 0.35 0.16 0.6
chime e 1318.5 0.35 0.22 0.55
chime g 1568 0.45 0.28 0.5
mix hop c e g
