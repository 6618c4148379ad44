// records.cpp: being written.
