// The program of a call check: only its link matters (cmake/LayerChecks.cmake).
int main() { return 0; }
