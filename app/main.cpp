/*
 * Passes the command line to runMain, whose result becomes the exit status.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return app::runMain(argc, argv); }
