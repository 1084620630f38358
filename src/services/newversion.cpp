#include "newversion.h"

void ShowUpdatePopup()
{
    // The popup window comes with its own change.
}
