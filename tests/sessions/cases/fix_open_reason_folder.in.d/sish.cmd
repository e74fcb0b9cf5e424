13
results/sish.txt
sish.txt
23
9999
