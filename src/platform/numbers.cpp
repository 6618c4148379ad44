// numbers.cpp: being written.
