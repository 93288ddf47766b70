// Inside Zibbit, pages ask the app for the demo video and the other pages; in a browser the
// links work as plain links and the video button stays hidden.
(function () {
  "use strict";
  var handlers = window.webkit && window.webkit.messageHandlers;
  var app = handlers && handlers.callbackHandler;
  if (!app)
    return;
  document.documentElement.classList.add("in-app");
  document.addEventListener("click", function (event) {
    var link = event.target.closest("[data-message]");
    if (!link)
      return;
    event.preventDefault();
    app.postMessage(link.getAttribute("data-message"));
  });
})();
