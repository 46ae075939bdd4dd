// Gives the target that builds the tests' precompiled headers a program of its own.
int main() { return 0; }
