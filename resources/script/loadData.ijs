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
    target.setAttributeNS("http://www.w3.org/1999/xlink", "xlink:href", data);
    target.setAttribute("href", data);
}
]]></script>
