# One tick of the continue offer's countdown: a soft wooden tock.
layer tock synth 0.09 sine 880:840 fade l 0.001 0.09 0.088
layer body synth 0.09 sine 440 fade l 0.001 0.06 0.058 vol 0.4
mix tock body
