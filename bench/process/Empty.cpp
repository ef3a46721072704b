// The start and exit of a C++ program that does nothing: the floor of a
// plug-in's own start.
int main() { return 0; }
