/* quarn's site script, in place of pkgdown's, which needs headroom, bootstrap-toc,
   clipboard.js, mark.js, fuse.js and autocomplete.js from CDNs. The same features
   with what the browser and Bootstrap 5 (served locally from deps/) provide, so the
   site works without a network. */
document.addEventListener("DOMContentLoaded", function () {
  buildToc();
  addCopyButtons();
  startSearch();

  document.querySelectorAll('[data-bs-toggle="tooltip"]').forEach(function (el) {
    new bootstrap.Tooltip(el);
  });
  document.querySelectorAll('[data-bs-toggle="popover"]').forEach(function (el) {
    new bootstrap.Popover(el, {
      container: "body", html: true, trigger: "focus", placement: "top", sanitize: false
    });
  });
});

/* "On this page": the article's h2 and h3 headings, nested as bootstrap-toc does. */
function buildToc() {
  var nav = document.getElementById("toc");
  if (!nav) return;
  var headings = document.querySelectorAll("main h2, main h3");
  var top = document.createElement("ul");
  top.className = "nav nav-pills flex-column";
  var current = null;
  headings.forEach(function (h) {
    var id = h.id || (h.parentElement && h.parentElement.id);
    if (!id || h.closest("#toc")) return;
    var li = document.createElement("li");
    var a = document.createElement("a");
    a.className = "nav-link";
    a.href = "#" + id;
    a.textContent = h.textContent.trim();
    li.appendChild(a);
    if (h.tagName === "H3" && current) {
      var sub = current.querySelector("ul");
      if (!sub) {
        sub = document.createElement("ul");
        sub.className = "nav nav-pills flex-column";
        current.appendChild(sub);
      }
      sub.appendChild(li);
    } else {
      top.appendChild(li);
      current = li;
    }
  });
  if (!top.children.length) {
    nav.style.display = "none";
    return;
  }
  nav.appendChild(top);
  var navbar = document.querySelector("nav.navbar");
  new bootstrap.ScrollSpy(document.body, {
    target: "#toc",
    offset: navbar ? navbar.offsetHeight + 1 : 0
  });
}

/* A copy button on every code block; output lines (#>) are left out. */
function addCopyButtons() {
  document.querySelectorAll("div.sourceCode").forEach(function (block) {
    block.classList.add("hasCopyButton");
    var button = document.createElement("button");
    button.type = "button";
    button.className = "btn btn-primary btn-copy-ex";
    button.title = "Copy to clipboard";
    button.setAttribute("aria-label", "Copy to clipboard");
    button.textContent = "Copy";
    button.addEventListener("click", function () {
      var text = block.textContent.replace(/^Copy/, "").replace(/\n#>[^\n]*/g, "");
      copyText(text).then(function () {
        button.textContent = "Copied";
        setTimeout(function () { button.textContent = "Copy"; }, 1500);
      });
    });
    block.insertBefore(button, block.firstChild);
  });
}

function copyText(text) {
  if (navigator.clipboard && window.isSecureContext) {
    return navigator.clipboard.writeText(text);
  }
  var area = document.createElement("textarea");
  area.value = text;
  document.body.appendChild(area);
  area.select();
  document.execCommand("copy");
  document.body.removeChild(area);
  return Promise.resolve();
}

/* Search over pkgdown's search.json: every word of the query must appear in an
   entry's title, heading, text or code. */
function startSearch() {
  var input = document.getElementById("search-input");
  if (!input) return;
  var index = null;
  var list = document.createElement("div");
  list.className = "dropdown-menu quarn-search-results";
  input.parentElement.style.position = "relative";
  input.parentElement.appendChild(list);

  function load() {
    if (index) return Promise.resolve(index);
    return fetch(input.dataset.searchIndex)
      .then(function (response) { return response.json(); })
      .then(function (data) { index = data; return data; })
      .catch(function () { index = []; return index; });
  }

  input.addEventListener("focus", load);
  input.addEventListener("input", function () {
    var words = input.value.toLowerCase().split(/\s+/).filter(Boolean);
    if (!words.length || input.value.trim().length < 2) {
      list.classList.remove("show");
      return;
    }
    load().then(function (entries) {
      var hits = entries.filter(function (e) {
        var text = [e.title, e.what, e.previous_headings, e.text, e.code].join(" ").toLowerCase();
        return words.every(function (w) { return text.indexOf(w) >= 0; });
      }).slice(0, 12);
      list.innerHTML = "";
      if (!hits.length) {
        var none = document.createElement("span");
        none.className = "dropdown-item-text";
        none.textContent = "No results found.";
        list.appendChild(none);
      }
      hits.forEach(function (e) {
        var a = document.createElement("a");
        a.className = "dropdown-item";
        a.href = e.path + (e.id ? "#" + e.id : "");
        a.textContent = e.title + (e.what && e.what !== e.title ? " › " + e.what : "");
        list.appendChild(a);
      });
      list.classList.add("show");
    });
  });
  input.addEventListener("keydown", function (event) {
    if (event.key === "Escape") list.classList.remove("show");
  });
  document.addEventListener("click", function (event) {
    if (!input.parentElement.contains(event.target)) list.classList.remove("show");
  });
}
