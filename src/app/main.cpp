#include "app/main_program.hpp"

int main() { return app::kovgcmt(); }
