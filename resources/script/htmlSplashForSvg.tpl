<!DOCTYPE html>
<html lang="en">
<head>
<title>A Wonderful Presentation</title>
<!-- Do not change the above context -->
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>
body { font-family: Tahoma, Arial, sans-serif; margin: 2em; }
#slideShowChoice { text-align: center; }
#slideShowChoice table { margin: 1.5em auto; text-align: left; }
#slideShowChoice td { padding: 0.4em; }
.slideShowLinks a { margin-right: 2em; }
</style>
<script>
// The variables SLIDESHOW_MAX_WIDTH, SLIDESHOW_MAX_HEIGHT, SLIDESHOW_FILE,
// SLIDESHOW_TITLE, DOC_ABSTRACT, ENABLE_FULLSCREEN_MODE and AUTHORS are set
// by the script the exporter puts at the top of the head. The title, the
// abstract and the authors are HTML (their own texts escaped); the file is
// a file name, used only as an address.
var hasSVGPlugin = false;

// Every current browser shows SVG itself.
function detectSVGPlugin() {
  hasSVGPlugin = typeof document.createElementNS === "function"
    && typeof document.createElementNS("http://www.w3.org/2000/svg", "svg").createSVGRect === "function";
}

function slideShowAddress() {
  return encodeURIComponent(SLIDESHOW_FILE);
}

function normalShow() {
  window.location.href = slideShowAddress();
}

function fullscreenShow() {
  window.open(slideShowAddress(), "SlideShow", "fullscreen=1");
}

function htmlElement(name, html) {
  var element = document.createElement(name);
  element.innerHTML = html;
  return element;
}

function showLink(text, address, action) {
  var link = document.createElement("a");
  link.href = address;
  link.textContent = text;
  link.onclick = function () { action(); return false; };
  return link;
}

function tableRow(table, content) {
  var cell = table.insertRow(-1).insertCell(-1);
  cell.appendChild(content);
  return cell;
}

function displayChoice() {
  var choice = document.getElementById("slideShowChoice");
  while (choice.firstChild)
    choice.removeChild(choice.firstChild);
  if (!hasSVGPlugin) {
    var oops = document.createElement("b");
    oops.textContent = "Oops! To view this slide show, You need a SVG viewer.";
    choice.appendChild(oops);
    return;
  }
  if (ENABLE_FULLSCREEN_MODE) {
    choice.appendChild(htmlElement("h1", SLIDESHOW_TITLE)).id = "slideShowTitle";
    choice.appendChild(htmlElement("div", AUTHORS)).id = "slideShowAuthors";
    var table = document.createElement("table");
    table.width = "70%";
    tableRow(table, htmlElement("div", DOC_ABSTRACT)).id = "slideShowAbstract";
    var links = document.createElement("div");
    links.className = "slideShowLinks";
    links.appendChild(showLink("View in current window", slideShowAddress(), normalShow));
    links.appendChild(showLink("Start full-screen mode", slideShowAddress(), fullscreenShow));
    tableRow(table, links);
    var note = document.createElement("div");
    note.id = "slideShowNote";
    note.appendChild(document.createTextNode("Note: to exit full screen mode, click on the screen, then  press key "));
    var key = document.createElement("b");
    key.style.color = "seagreen";
    key.textContent = "Esc";
    note.appendChild(key);
    note.appendChild(document.createTextNode(" located at the top left corner on your keyboard)."));
    tableRow(table, note);
    choice.appendChild(table);
    return;
  }
  var show = document.createElement("object");
  show.id = "svgFileObj";
  show.name = "svgFileObj";
  show.type = "image/svg+xml";
  show.data = slideShowAddress();
  show.width = SLIDESHOW_MAX_WIDTH;
  show.height = SLIDESHOW_MAX_HEIGHT;
  choice.appendChild(show);
}

function setPageTitle() {
  var title = htmlElement("div", SLIDESHOW_TITLE).textContent;
  if (title)
    document.title = title;
}
</script>
</head>
<body>
<div id="slideShowChoice"></div>
<script>
setPageTitle();
detectSVGPlugin();
displayChoice();
</script>
</body>
</html>
