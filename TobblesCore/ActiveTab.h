#pragma once

// Remembers the tab the user is on and tells the screens, which show its page.
void setActiveTab(int tab);
