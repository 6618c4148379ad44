// profile.cpp: being written.
