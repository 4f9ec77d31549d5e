# A chat bubble pops up: two little rising blips.
layer one synth 0.05 sine 700:1000 fade h 0.002 0.05 0.035
layer two synth 0.07 sine 1000:1400 fade h 0.002 0.07 0.05 pad 0.07
mix one two
