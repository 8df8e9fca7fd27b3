<script type="text/ecmascript"><![CDATA[
// Points the image with id requestId at its data: the "data" attribute of
// the element with id dataSourceId (the embedded media) when there is one,
// else the name dataSourceId itself.
function getData(evt, requestId, dataSourceId) {
    var doc = evt && evt.target && evt.target.ownerDocument ? evt.target.ownerDocument : document;
    var target = doc.getElementById(requestId);
    if (!target)
        return;
    var source = doc.getElementById(dataSourceId);
    var data = source && source.hasAttribute("data") ? source.getAttribute("data") : dataSourceId;
    // Setting the same reference again would load the picture again, and
    // its load event would ask again without end.
    if (target.getAttributeNS("http://www.w3.org/1999/xlink", "href") == data && target.getAttribute("href") == data)
        return;
    target.setAttributeNS("http://www.w3.org/1999/xlink", "xlink:href", data);
    target.setAttribute("href", data);
}
// Browsers fire an image's load event only for a picture they could load,
// which the name of media held in the document is not: once the document
// has loaded, every image that names its media file asks for its data.
window.addEventListener("load", function (evt) {
    var images = document.getElementsByTagNameNS("http://www.w3.org/2000/svg", "image");
    for (var i = 0; i < images.length; i++) {
        var name = images[i].getAttributeNS("urn:stellarc:zdq", "source-file");
        if (images[i].id && name)
            getData(evt, images[i].id, name);
    }
});
]]></script>
