#pragma once

class DB_Worker;
class QWidget;

// Exit code of a start refused because devices.db is missing or damaged.
constexpr int CatalogueDamagedExitCode = 2;

// Checks devices.db at start. On failure shows the critical message (through
// Prompt, in the language of the settings) and answers false: the caller then ends the program with
// CatalogueDamagedExitCode.
bool checkCatalogueAtStart(DB_Worker *worker, QWidget *parent);
