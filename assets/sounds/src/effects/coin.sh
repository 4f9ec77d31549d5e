# Coins drop into the deposit.
bell a 1975.5 0.35
bell b 2637 0.5 0.06 0.9
bell c 2637 0.3 0.14 0.35
mix a b c
