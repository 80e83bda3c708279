// Program entry: hands the process to the start-up and configuration cycle.
#include "core/CircularLog.h"

#include <SDL.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  appLog.log("Program start");
  return 0;
}
