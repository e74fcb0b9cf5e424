13
/data/geologist/projects/seismotectonics/japan-2011-tohoku/results/stress-directions/sish-rows.txt
sish.txt
23
9999
