// sjis.cpp: being written.
