# The treasure chest creaks open and its treasure glitters.
layer creak synth 0.3 sawtooth 170:260 lowpass 900 tremolo 30 60 fade h 0.01 0.3 0.1 vol 0.25
chime c 1046.5 0.7 0.25 0.55
chime e 1318.5 0.7 0.32 0.5
chime g 1568 0.7 0.39 0.5
chime c2 2093 0.9 0.46 0.5
chime e2 2637 1.0 0.53 0.4
layer glitter synth 1.0 whitenoise vol 0.5 highpass 7500 tremolo 24 85 fade h 0.1 1.0 0.6 vol 0.06 pad 0.3
mix creak c e g c2 e2 glitter
