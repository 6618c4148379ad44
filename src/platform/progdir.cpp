// progdir.cpp: being written.
