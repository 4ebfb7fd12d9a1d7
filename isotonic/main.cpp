/*
 * Runs ISOMAIN on a PosixPlatform; the result of run_program becomes the exit status.
 */
#include "isotonic/ostrane.h"
#include "platform/posix_platform.h"

int main(int argc, char** argv) {
  platform::PosixPlatform machine(argc, argv);
  return recordio::run_program(isotonic::ISOMAIN, machine);
}
