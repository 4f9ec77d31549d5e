# A new notice: a gentle two-note bell.
chime hi 1760 0.55
chime lo 1318.5 0.7 0.14 0.9
mix hi lo
