#pragma once

// Keeps the skin tone option the user chose and tells the screens, which show that tone.
void chooseSkinTone(int option);
