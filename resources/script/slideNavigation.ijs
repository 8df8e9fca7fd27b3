<script type="text/ecmascript"><![CDATA[
// The slide show: switches the pages of the document (the variables script
// before this one names them), plays their transitions, advances timed pages
// and runs the navigator below.
var SVG_NS = "http://www.w3.org/2000/svg";
var ZDQ_NS = "urn:stellarc:zdq";
var XLINK_NS = "http://www.w3.org/1999/xlink";
var currentPage = 0;
var loopCount = 1;
var varsReady = false;
var controlReady = false;
var autoNextTimer = null;
var fadeTimer = null;
var transObjects = [];
var stdTransObject = null;
var indexStart = 0;

// Standard DOM stand-ins for what a plug-in viewer offered.
function browserEval(text) {
    if (text == "window.close()")
        window.close();
}
if (typeof KeyboardEvent != "undefined" && !KeyboardEvent.prototype.getKeyCode)
    KeyboardEvent.prototype.getKeyCode = function () { return this.keyCode; };
function setStatus(text) {
    try { window.status = text; } catch (e) {}
    document.documentElement.setAttributeNS(ZDQ_NS, "zdq:status", text);
}
function ownAttribute(element, name) {
    var value = element.getAttributeNS(ZDQ_NS, name);
    return value ? value : element.getAttribute("zdq:" + name);
}

function StdTrans() {
    this.getDefaultDurTime = function () { return 0; };
    this.isReversable = function () { return false; };
    this.transit = function (oldPage, newPage, duration, evt, reversed) {
        if (oldPage && oldPage !== newPage)
            hidePage(oldPage);
        showPage(newPage);
    };
}

function initVar() {
    if (varsReady)
        return;
    varsReady = true;
    stdTransObject = new StdTrans();
    for (var i = 0; i < pages.length; i++) {
        var made = null;
        var name = transitions[i];
        if (name != "stdTrans") {
            try {
                var make = window[name];
                if (typeof make == "function")
                    made = new make();
            } catch (e) {
                made = null;
            }
        }
        transObjects[i] = made ? made : stdTransObject;
    }
}

function pageAt(n) { return document.getElementById(pages[n]); }
function showPage(page) {
    page.setAttribute("display", "inline");
    page.setAttribute("visibility", "visible");
}
function hidePage(page) {
    if (page !== pageAt(currentPage))
        page.setAttribute("display", "none");
}
function getPageView(page) { return document.getElementById(ownAttribute(page, "pageviewId")); }
function getPageClip(page) { return document.getElementById(ownAttribute(page, "pageclipId")); }

function nextPage(evt, byUser) {
    initVar();
    if (!byUser && loopLimit > 0 && loopCount >= loopLimit && currentPage == pages.length - 1)
        return;
    var n = currentPage + 1;
    if (n >= pages.length) {
        n = 0;
        loopCount++;
    }
    switchPage(n, evt);
}
function prevPage(evt) {
    initVar();
    switchPage(currentPage > 0 ? currentPage - 1 : pages.length - 1, evt);
}
function gotoPage(n, evt) {
    initVar();
    if (n == currentPage)
        return;
    n = ((n % pages.length) + pages.length) % pages.length;
    switchPage(n, evt);
}

function switchPage(n, evt) {
    if (autoNextTimer !== null) {
        clearTimeout(autoNextTimer);
        autoNextTimer = null;
    }
    var oldPage = pageAt(currentPage);
    var newPage = pageAt(n);
    if (!newPage)
        return;
    var width = parseFloat(newPage.getAttribute("width"));
    var height = parseFloat(newPage.getAttribute("height"));
    if (!isNaN(width) && !isNaN(height)) {
        newPage.setAttribute("x", String((zdqMaxWidth - width) / 2));
        newPage.setAttribute("y", String((zdqMaxHeight - height) / 2));
    }
    var trans = transObjects[n] || stdTransObject;
    var duration = transitionDurs[n];
    if (!(duration > 0.00001)) {
        try { duration = trans.getDefaultDurTime(); } catch (e) { duration = 0; }
    }
    var reversed = transDirReversed[n] && trans !== stdTransObject;
    try { reversed = reversed && trans.isReversable(); } catch (e) { reversed = false; }
    currentPage = n;
    if (trans !== stdTransObject && oldPage && newPage.parentNode) {
        var top = reversed ? oldPage : newPage;
        top.parentNode.appendChild(top);
    }
    try {
        trans.transit(oldPage === newPage ? null : oldPage, newPage, duration, evt, reversed);
    } catch (e) {
        stdTransObject.transit(oldPage, newPage, 0, evt, false);
        duration = 0;
    }
    var pageDuration = pageDurs[n];
    if (!(pageDuration > 0.00001))
        setStatus("You are viewing page " + (n + 1) + " of " + pages.length);
    setAutoNext(pageDuration + duration, pageDuration > 0.00001);
}

function setAutoNext(seconds, auto) {
    if (autoNextTimer !== null)
        clearTimeout(autoNextTimer);
    autoNextTimer = null;
    var control = document.getElementById("svgPageControl");
    if (auto) {
        if (control)
            control.setAttribute("display", "none");
        autoNextTimer = setTimeout(function () { autoNextTimer = null; nextPage(null, false); }, seconds * 1000);
    } else if (control) {
        setTimeout(function () { control.setAttribute("display", "inline"); }, Math.max(0, seconds) * 1000);
    }
}

// Bar wipes of the pages' own transition elements.
function initBarWipe(oldPage, newPage, duration, reverse) {
    var view = getPageView(reverse ? oldPage : newPage);
    var clip = getPageClip(reverse ? oldPage : newPage);
    if (!view || !clip)
        throw new Error("no view");
    var rect = clip.getElementsByTagNameNS(SVG_NS, "rect")[0];
    var w = rect ? rect.getAttribute("width") : "0", h = rect ? rect.getAttribute("height") : "0";
    var kids = clip.children;
    for (var i = 0; i < kids.length; i++) {
        var names = (kids[i].getAttribute("zdq:param-list") || "").split(",");
        var values = (kids[i].getAttribute("zdq:value-list") || "").split(",");
        for (var j = 0; j < names.length && j < values.length; j++) {
            var v = values[j].replace("width", w).replace("height", h).replace("dur", String(duration));
            if (names[j])
                kids[i].setAttribute(names[j].trim(), v.trim());
        }
    }
    var before = view.getAttribute("clip-path");
    view.setAttribute("clip-path", "url(#" + clip.id + ")");
    showPage(newPage);
    setTimeout(function () {
        if (before === null) view.removeAttribute("clip-path"); else view.setAttribute("clip-path", before);
    }, duration * 1001);
    setTimeout(function () { if (oldPage) hidePage(oldPage); }, duration * 999);
}
function initBarWipeReverse(oldPage, newPage, duration) { initBarWipe(oldPage, newPage, duration, true); }

// The navigator.
function ctrlButtons() {
    return ["svgCtrlBtExit", "svgCtrlBtIndex", "svgCtrlBtPrev", "svgCtrlBtNext"];
}
function setOpacity(id, value) {
    var element = document.getElementById(id);
    if (element)
        element.setAttribute("opacity", String(value));
}
function toggleShadow(evt) {
    var shadow = document.getElementById("svgCtrlBtShadow");
    var on = parseFloat(shadow.getAttribute("opacity")) > 0.05;
    var buttons = ctrlButtons();
    for (var i = 0; i < buttons.length; i++)
        setOpacity(buttons[i], on ? 0.6 : 0.01);
    shadow.setAttribute("opacity", on ? "0" : "0.1");
    document.getElementById("svgPageControlIndex").setAttribute("display", "none");
}
function buttonOver(evt) {
    var button = evt.currentTarget;
    if (parseFloat(button.getAttribute("opacity")) > 0.1) {
        button.setAttribute("opacity", "1");
        button.firstElementChild.setAttribute("fill", "#ff6600");
    }
}
function buttonOut(evt) {
    var button = evt.currentTarget;
    if (parseFloat(button.getAttribute("opacity")) > 0.1) {
        button.setAttribute("opacity", "0.6");
        button.firstElementChild.setAttribute("fill", "url(#svgCtrlStripes)");
    }
}
function fadeInControl() {
    var control = document.getElementById("svgPageControl");
    if (fadeTimer !== null)
        clearTimeout(fadeTimer);
    control.setAttribute("display", "none");
    var opacity = 0;
    control.setAttribute("opacity", "0");
    function step() {
        fadeTimer = null;
        if (autoNextTimer !== null)
            return;
        control.setAttribute("display", "inline");
        opacity = Math.min(1, opacity + 0.1);
        control.setAttribute("opacity", String(opacity));
        if (opacity < 1)
            fadeTimer = setTimeout(step, 100);
    }
    fadeTimer = setTimeout(step, 100);
}
function ctrlNext(evt) { document.getElementById("svgPageControlIndex").setAttribute("display", "none"); fadeInControl(); nextPage(evt, true); }
function ctrlPrev(evt) { document.getElementById("svgPageControlIndex").setAttribute("display", "none"); fadeInControl(); prevPage(evt); }
function ctrlExit(evt) { browserEval('window.close()'); }
function toggleIndex(evt) {
    var index = document.getElementById("svgPageControlIndex");
    if (index.getAttribute("display") == "inline") {
        index.setAttribute("display", "none");
        return;
    }
    indexStart = Math.max(0, currentPage - 4);
    fillIndex();
    index.setAttribute("display", "inline");
}
function fillIndex() {
    initVar();
    var index = document.getElementById("svgPageControlIndex");
    var entries = document.getElementById("svgPageControlIndexEntries");
    while (entries.firstChild)
        entries.removeChild(entries.firstChild);
    var count = Math.min(8, pages.length);
    for (var k = 0; k < count; k++) {
        var n = (indexStart + k) % pages.length;
        var text = document.createElementNS(SVG_NS, "text");
        text.setAttribute("x", String(4 + (k % 4) * 22));
        text.setAttribute("y", String(18 + Math.floor(k / 4) * 22));
        text.setAttribute("font-family", "Tahoma");
        text.setAttribute("font-size", "16");
        text.setAttribute("fill", n == currentPage ? "rgb(255,51,51)" : "black");
        text.setAttribute("cursor", "pointer");
        text.setAttribute("zdq:page-number", String(n + 1));
        text.appendChild(document.createTextNode(String(n + 1)));
        (function (target) {
            text.addEventListener("click", function (e) {
                index.setAttribute("display", "none");
                fadeInControl();
                gotoPage(target, e);
            });
        })(n);
        entries.appendChild(text);
    }
    var more = document.getElementById("svgPageControlMore");
    more.setAttribute("display", pages.length > 8 ? "inline" : "none");
}
function indexMore(evt) {
    indexStart = (indexStart + 8) % pages.length;
    fillIndex();
}

function initSvgPageContorl(evt) {
    if (controlReady)
        return;
    controlReady = true;
    initVar();
    var code = Math.max(0, Math.min(5, parseInt(svgCtrlPositionCode, 10) || 0));
    var control = document.getElementById("svgPageControl");
    control.setAttribute("viewBox", "0 0 " + zdqMaxWidth + " " + zdqMaxHeight);
    if (isWidthFixed) {
        control.setAttribute("width", String(zdqMaxWidth));
        control.setAttribute("height", String(zdqMaxHeight));
    }
    var x = [2, (zdqMaxWidth - 118) / 2, zdqMaxWidth - 120][code % 3];
    var y = code < 3 ? 2 : zdqMaxHeight - 27;
    document.getElementById("svgControlsPanel").setAttribute("transform", "translate(" + x + "," + y + ")");
    document.getElementById("svgPageControlIndex").setAttribute("transform",
        "translate(" + x + "," + (code < 3 ? y + 27 : y - 2 - 50) + ")");
    if (!isUniformlyScaled)
        control.setAttribute("preserveAspectRatio",
            ["xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMax", "xMidYMax", "xMaxYMax"][code]);
    var buttons = ctrlButtons();
    for (var i = 0; i < buttons.length; i++) {
        var button = document.getElementById(buttons[i]);
        button.addEventListener("mouseover", buttonOver);
        button.addEventListener("mouseout", buttonOut);
    }
    var firstDuration = pageDurs[0];
    if (!(firstDuration > 0.00001))
        setStatus("You are viewing page 1 of " + pages.length);
    setAutoNext(firstDuration, firstDuration > 0.00001);
}
// Browsers fire no load event for a nested svg: the document's load starts
// the navigator then.
window.addEventListener("load", function (evt) { initSvgPageContorl(evt); });
]]></script>
<svg id="svgPageControl" zdq:element-type="page-navigator" onload="initSvgPageContorl(evt)">
<defs>
<pattern id="svgCtrlStripes" patternUnits="userSpaceOnUse" width="4" height="4">
<rect width="4" height="4" fill="#cccccc"/>
<path d="M0,4 L4,0" stroke="#888888" stroke-width="1"/>
</pattern>
</defs>
<g id="svgControlsPanel">
<rect x="0" y="0" width="118" height="25" rx="6" ry="6" fill="#333333" fill-opacity="0.3"/>
<g id="svgCtrlBtShadow" opacity="0.1" onclick="toggleShadow(evt)" cursor="pointer">
<rect x="3" y="3" width="19" height="19" rx="3" fill="url(#svgCtrlStripes)"/>
<rect x="7" y="7" width="11" height="11" fill="#000000"/>
</g>
<g id="svgCtrlBtExit" opacity="0.6" onclick="ctrlExit(evt)" cursor="pointer">
<rect x="26" y="3" width="19" height="19" rx="3" fill="url(#svgCtrlStripes)"/>
<path d="M30,7 L41,18 M41,7 L30,18" stroke="#000000" stroke-width="2"/>
</g>
<g id="svgCtrlBtIndex" opacity="0.6" onclick="toggleIndex(evt)" cursor="pointer">
<rect x="49" y="3" width="19" height="19" rx="3" fill="url(#svgCtrlStripes)"/>
<path d="M53,8 H64 M53,12.5 H64 M53,17 H64" stroke="#000000" stroke-width="2"/>
</g>
<g id="svgCtrlBtPrev" opacity="0.6" onclick="ctrlPrev(evt)" cursor="pointer">
<rect x="72" y="3" width="19" height="19" rx="3" fill="url(#svgCtrlStripes)"/>
<path d="M86,6 L76,12.5 L86,19 Z" fill="#000000"/>
</g>
<g id="svgCtrlBtNext" opacity="0.6" onclick="ctrlNext(evt)" cursor="pointer">
<rect x="95" y="3" width="19" height="19" rx="3" fill="url(#svgCtrlStripes)"/>
<path d="M100,6 L110,12.5 L100,19 Z" fill="#000000"/>
</g>
</g>
<g id="svgPageControlIndex" display="none" font-family="Tahoma" font-size="16" fill="black">
<rect x="-2" y="-2" width="122" height="72" rx="3" ry="3" fill="url(#svgCtrlStripes)" fill-opacity="0.6"/>
<g id="svgPageControlIndexEntries"/>
<text id="svgPageControlMore" x="4" y="62" cursor="pointer" onclick="indexMore(evt)">more...</text>
</g>
</svg>
