// Holds the compiled .qrc files of the program (see resources/CMakeLists.txt).
