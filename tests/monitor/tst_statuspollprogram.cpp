// The status poll in a real window, over the real link to the simulated tracker.
int main() { return 0; }
