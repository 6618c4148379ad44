// surface.cpp: being written.
