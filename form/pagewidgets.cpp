// The one unit that copies each page's widgets out of the whole form: the
// bodies of every page struct's of() are generated with the structs.
#include "form/mainwindowform.h"

#include "pagewidgets.inc"
