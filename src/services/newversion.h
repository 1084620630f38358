#pragma once

// Creates the update-available popup; called once the check has found a notice due.
void ShowUpdatePopup();
