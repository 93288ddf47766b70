#pragma once

// What the web engine is told before it starts, for every help page:
// - Chromium will not start its sandbox for root and ends the whole process instead. The pages
//   are the app's own files with every other request blocked, so for root the sandbox is turned
//   off, with a warning, rather than losing the help pages or the app.
// - WebRTC opens its connections itself, past the request interceptor. It is sent through a
//   proxy on a closed loopback port, loopback included, so it reaches nothing; the pages need no
//   network at all.
namespace WebEngineSwitches {

// Leaves a choice already made in the environment alone.
void prepare();

} // namespace WebEngineSwitches
