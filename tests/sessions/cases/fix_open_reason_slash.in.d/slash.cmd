13
nonexist/
file.ndk/
sish.txt
23
9999
