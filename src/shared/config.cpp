// config.cpp: being written.
