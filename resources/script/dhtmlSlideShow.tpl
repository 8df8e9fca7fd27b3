<!DOCTYPE html>
<html>
<meta charset="utf-8">
<head>
<title>A Wonderful Presentation</title>
<style>
body { margin: 0; background: #ffffff; font-family: sans-serif; }
#slideTable { margin: 0 auto; border-collapse: collapse; }
#slideCtrl { text-align: center; padding: 4px; }
#slideCtrl.hidden { visibility: hidden; }
#slideStage { position: relative; display: inline-block; line-height: 0; }
#myslide { border: 0; display: block; }
#mynext { border: 0; position: absolute; left: 0; top: 0; visibility: hidden; pointer-events: none; }
#statusLine { text-align: center; font-size: 12px; color: #444444; padding: 4px; min-height: 1em; }
</style>
<script>
// The show's state; the exporter's block above defines what it plays.
var showPage = 0;
var showLoop = 1;
var showLoaded = 0;
var showImages = [];
var showTimer = null;
var showSwitchTimer = null;
var showPreloadTimer = null;
var showTransition = null;

function showStatus(text) {
    window.status = text;
    var line = document.getElementById("statusLine");
    if (line)
        line.textContent = text;
}

function showControls(visible) {
    var ctrl = document.getElementById("slideCtrl");
    if (ctrl)
        ctrl.className = visible ? "" : "hidden";
}

function showImage(n) {
    if (!showImages[n]) {
        var image = new Image();
        image.onload = function () { image.showReady = true; };
        image.src = pages[n];
        showImages[n] = image;
        showLoaded++;
    }
    return showImages[n];
}

function showIsLoaded(n) {
    var image = showImage(n);
    return image.complete && (image.showReady || image.naturalWidth > 0);
}

function showPreload() {
    for (var k = 0; k < 4 && showLoaded < pages.length; k++)
        showImage(showLoaded);
    if (showLoaded < pages.length)
        showPreloadTimer = setTimeout(showPreload, 1000);
}

// The frames of transition t, from hidden to shown, for the new image over
// the old one.
function showKeyframes(t) {
    var full = "inset(0 0 0 0)";
    function blinds(vertical, count) {
        var from = [], to = [];
        for (var i = 0; i < count; i++) {
            var a = 100 * i / count, b = 100 * (i + 1) / count;
            if (vertical) {
                from.push(a + "% 0%," + a + "% 100%," + a + "% 100%," + a + "% 0%");
                to.push(a + "% 0%," + a + "% 100%," + b + "% 100%," + b + "% 0%");
            } else {
                from.push("0% " + a + "%,100% " + a + "%,100% " + a + "%,0% " + a + "%");
                to.push("0% " + a + "%,100% " + a + "%,100% " + b + "%,0% " + b + "%");
            }
        }
        return [{clipPath: "polygon(evenodd," + from.join(",") + ")"},
                {clipPath: "polygon(evenodd," + to.join(",") + ")"}];
    }
    function checker(across) {
        var frames = [];
        for (var step = 0; step <= 2; step++) {
            var cells = [];
            for (var r = 0; r < 8; r++)
                for (var c = 0; c < 8; c++) {
                    var x = c * 12.5, y = r * 12.5;
                    var grow = 12.5 * Math.min(1, Math.max(0, step - ((r + c) % 2)));
                    if (across)
                        cells.push(x + "% " + y + "%," + (x + grow) + "% " + y + "%," + (x + grow) + "% " + (y + 12.5) + "%," + x + "% " + (y + 12.5) + "%");
                    else
                        cells.push(x + "% " + y + "%," + (x + 12.5) + "% " + y + "%," + (x + 12.5) + "% " + (y + grow) + "%," + x + "% " + (y + grow) + "%");
                }
            frames.push({clipPath: "polygon(evenodd," + cells.join(",") + ")"});
        }
        return frames;
    }
    switch (t) {
    case 0: return [{clipPath: "polygon(evenodd,0% 0%,100% 0%,100% 100%,0% 100%,0% 0%,0% 0%,0% 100%,100% 100%,100% 0%,0% 0%)"}, {clipPath: "polygon(evenodd,0% 0%,100% 0%,100% 100%,0% 100%,0% 0%,50% 50%,50% 50%,50% 50%,50% 50%,50% 50%)"}];
    case 1: return [{clipPath: "inset(50% 50% 50% 50%)"}, {clipPath: full}];
    case 2: return [{clipPath: "circle(75% at 50% 50%)", opacity: 0}, {clipPath: "circle(75% at 50% 50%)", opacity: 1}];
    case 3: return [{clipPath: "circle(0% at 50% 50%)"}, {clipPath: "circle(75% at 50% 50%)"}];
    case 4: return [{clipPath: "inset(100% 0 0 0)"}, {clipPath: full}];
    case 5: return [{clipPath: "inset(0 0 100% 0)"}, {clipPath: full}];
    case 6: return [{clipPath: "inset(0 0 0 100%)"}, {clipPath: full}];
    case 7: return [{clipPath: "inset(0 100% 0 0)"}, {clipPath: full}];
    case 8: return blinds(true, 8);
    case 9: return blinds(false, 8);
    case 10: return checker(true);
    case 11: return checker(false);
    case 12: return [{opacity: 0}, {opacity: 1}];
    case 13: return [{clipPath: "polygon(evenodd,0% 0%,100% 0%,100% 100%,0% 100%,0% 0%,0% 0%,0% 100%,100% 100%,100% 0%,0% 0%)"}, {clipPath: "polygon(evenodd,0% 0%,100% 0%,100% 100%,0% 100%,0% 0%,50% 0%,50% 100%,50% 100%,50% 0%,50% 0%)"}];
    case 14: return [{clipPath: "inset(0 50% 0 50%)"}, {clipPath: full}];
    case 15: return [{clipPath: "polygon(evenodd,0% 0%,100% 0%,100% 100%,0% 100%,0% 0%,0% 0%,0% 100%,100% 100%,100% 0%,0% 0%)"}, {clipPath: "polygon(evenodd,0% 0%,100% 0%,100% 100%,0% 100%,0% 0%,0% 50%,0% 50%,100% 50%,100% 50%,0% 50%)"}];
    case 16: return [{clipPath: "inset(50% 0 50% 0)"}, {clipPath: full}];
    case 17: return [{clipPath: "polygon(100% 0%,100% 0%,100% 0%)"}, {clipPath: "polygon(100% 0%,100% 200%,-100% 0%)"}];
    case 18: return [{clipPath: "polygon(100% 100%,100% 100%,100% 100%)"}, {clipPath: "polygon(100% 100%,100% -100%,-100% 100%)"}];
    case 19: return [{clipPath: "polygon(0% 0%,0% 0%,0% 0%)"}, {clipPath: "polygon(0% 0%,200% 0%,0% 200%)"}];
    case 20: return [{clipPath: "polygon(0% 100%,0% 100%,0% 100%)"}, {clipPath: "polygon(0% 100%,0% -100%,200% 100%)"}];
    case 21: return blinds(false, 24);
    case 22: return blinds(true, 24);
    case 23: return showKeyframes(Math.floor(Math.random() * 23));
    }
    return null;
}

function showFinishTransition() {
    var slide = document.getElementById("myslide");
    var next = document.getElementById("mynext");
    if (showTransition) {
        clearTimeout(showTransition.timer);
        if (showTransition.animation)
            showTransition.animation.cancel();
        slide.src = showTransition.src;
        showTransition = null;
    }
    next.style.visibility = "hidden";
}

function showReplace(n) {
    var slide = document.getElementById("myslide");
    var next = document.getElementById("mynext");
    showFinishTransition();
    var t = transitions[n];
    var ms = Math.max(0, transitionDurs[n] * 1000);
    var frames = (t >= 0 && t <= 23 && ms > 0 && next.animate) ? showKeyframes(t) : null;
    if (!frames) {
        slide.src = pages[n];
        return;
    }
    next.src = pages[n];
    next.style.visibility = "visible";
    showTransition = {src: pages[n], animation: next.animate(frames, {duration: ms, easing: "linear", fill: "forwards"})};
    showTransition.timer = setTimeout(showFinishTransition, ms);
}

function showSchedule(n) {
    clearTimeout(showTimer);
    var wait = (pageDurs[n] + transitionDurs[n]) * 1000;
    if (pageDurs[n] > 0.001) {
        showControls(false);
        showTimer = setTimeout(function () { showNext(true); }, wait);
    } else {
        showTimer = setTimeout(function () { showControls(true); }, wait);
    }
}

function showSwitch(n) {
    clearTimeout(showSwitchTimer);
    if (!showIsLoaded(n)) {
        showStatus("Loading page " + (n + 1) + "...");
        showSwitchTimer = setTimeout(function () { showSwitch(n); }, 100);
        return;
    }
    showPage = n;
    showReplace(n);
    var map = pageMaps[n];
    var slide = document.getElementById("myslide");
    if (map)
        slide.useMap = map;
    else
        slide.removeAttribute("usemap");
    showStatus("You are viewing page " + (n + 1) + " of " + pages.length);
    showSchedule(n);
}

function showPrevious() {
    showSwitch(showPage > 0 ? showPage - 1 : pages.length - 1);
}

function showNext(automatic) {
    var last = showPage == pages.length - 1;
    if (automatic && last && loopLimit > 0 && showLoop >= loopLimit)
        return;
    if (last) {
        showLoop++;
        showSwitch(0);
    } else {
        showSwitch(showPage + 1);
    }
}

function backwardKey() {
    showControls(false);
    showPrevious();
}

function forwardKey() {
    showControls(false);
    showNext(false);
}

function showStart() {
    document.getElementById("backwardKey").addEventListener("click", backwardKey);
    document.getElementById("forwardKey").addEventListener("click", forwardKey);
    if (!pages.length)
        return;
    var slide = document.getElementById("myslide");
    slide.src = pages[0];
    if (pageMaps[0])
        slide.useMap = pageMaps[0];
    showControls(!(pageDurs[0] > 0.001));
    showImage(0);
    showPreload();
    showSwitch(0);
}

document.addEventListener("DOMContentLoaded", showStart);
</script>
</head>
<body>
<table id="slideTable">
<tr><td>
<div id="slideCtrl">
<form id="myform" name="myform" onsubmit="return false;">
<input type="button" name="backwardKey" id="backwardKey" value=" &lt;&lt; ">
<input type="button" name="forwardKey" id="forwardKey" value=" &gt;&gt; ">
</form>
</div>
</td></tr>
<tr><td>
<div id="slideStage"><img id="myslide" alt=""><img id="mynext" alt=""></div>
</td></tr>
<tr><td><div id="statusLine"></div></td></tr>
</table>
</body>
</html>
