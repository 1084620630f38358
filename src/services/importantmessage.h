#pragma once

// Lets the update check show the service's important message: a box captioned "IMPORTANT" with the
// warning icon and an OK button, its text shown as plain text because it comes from the network.
void InstallImportantMessagePresenter();
