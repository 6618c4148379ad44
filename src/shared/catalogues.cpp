// catalogues.cpp: being written.
