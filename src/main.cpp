// Program entry: hands the process to the start-up and configuration cycle.
#include "core/app/StartUp.h"

int main(int argc, char** argv) { return SDL_main(argc, argv); }
