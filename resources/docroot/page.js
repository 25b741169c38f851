// File names come from anyone on the network: they enter the page only as text, and a URL only when encoded.

const $ = (selector) => document.querySelector(selector);
const texts = JSON.parse($("#texts").textContent);
const text = (key, ...values) => texts[key].replace(/%(\d)/g, (_, position) => values[position - 1]);

// ---- The server

/** The server closes the connection at a request line of 8190 bytes. */
const LONGEST_PACK_LIST = 7500;

const urlOf = (route, name) => `/${route}/${encodeURIComponent(name)}`;

async function fetchList(path) {
  const reply = await fetch(path, { cache: "no-store" });
  if (!reply.ok) throw new Error(`${path}: ${reply.status}`);
  // The lists escape the apostrophe, which JSON does not allow.
  return JSON.parse((await reply.text()).replace(/\\./g, (escape) => (escape === "\\'" ? "'" : escape)));
}

/** Newest first. A video's entry is its name, a bar and its duration. */
async function fetchLibrary() {
  const [photos, videos] = await Promise.all([fetchList("/listimage"), fetchList("/listvideo")]);
  const videoOf = ({ name }) => {
    const bar = name.lastIndexOf("|");
    return { name: name.slice(0, bar), time: name.slice(bar + 1) };
  };
  return { photos: photos.reverse(), videos: videos.map(videoOf).reverse() };
}

async function deleteFile(name) {
  const body = new URLSearchParams({ _method: "delete" });
  const reply = await fetch(urlOf("files", name), { method: "POST", body });
  if (!reply.ok) throw new Error(`delete: ${reply.status}`);
}

function uploadFile(file, onProgress) {
  return new Promise((resolve, reject) => {
    const form = new FormData();
    form.append("newfile", file);
    const request = new XMLHttpRequest();
    request.upload.onprogress = (event) => onProgress(event.loaded / event.total);
    request.onloadend = () => (request.status === 200 ? resolve() : reject(new Error(`upload: ${request.status}`)));
    request.open("POST", "/upload");
    request.send(form);
  });
}

function save(url, name) {
  Object.assign(document.createElement("a"), { href: url, download: name }).click();
}

const saveFile = (name) => save(urlOf("download", name), name);

/** Several files come as one archive, or as a few when their names do not fit into one request. */
async function saveFiles(names) {
  // A bar separates the names in a list, so a name that holds one cannot be packed.
  const packable = names.length > 1 ? names.filter((name) => !name.includes("|")) : [];
  names.filter((name) => !packable.includes(name)).forEach(saveFile);

  const lists = [];
  for (const name of packable.map(encodeURIComponent)) {
    if (lists.length && lists.at(-1).length + name.length < LONGEST_PACK_LIST) lists.push(`${lists.pop()}|${name}`);
    else lists.push(name);
  }
  for (const list of lists) {
    const id = crypto.getRandomValues(new Uint32Array(2)).join("-");
    await fetchList(`/Pack?id=${id}&files=${list}`);
    save(`/Media.zip?id=${id}`, "Media.zip");
  }
}

// ---- The status line

const NOTICE_MILLISECONDS = 4000;
let noticeTimer;

/** `progress` is a fraction, or null for work of unknown length; a notice has none, and goes by itself. */
function showStatus(message, { progress, problem = false } = {}) {
  clearTimeout(noticeTimer);
  $("#status").hidden = !message;
  $("#status").classList.toggle("problem", problem);
  $("#status p").textContent = message;
  const bar = $("#status progress");
  bar.hidden = progress === undefined;
  if (Number.isFinite(progress)) bar.value = progress;
  else bar.removeAttribute("value");
  if (message && bar.hidden && !problem) noticeTimer = setTimeout(showStatus, NOTICE_MILLISECONDS, "");
}

let jobs = Promise.resolve();

/** Jobs run one after another, since they share the status line. */
function enqueue(job) {
  jobs = jobs.then(job).catch(() => showStatus(text("failed"), { problem: true }));
}

// ---- The grid

const TABS = ["photos", "videos"];
let library = { photos: [], videos: [] };
let tab = "photos";
const selection = new Set();

const allNames = () => new Set(TABS.flatMap((kind) => library[kind].map((item) => item.name)));

function tileOf(item, index) {
  const tile = $("#tile").content.firstElementChild.cloneNode(true);
  const [open, checkbox, caption] = tile.children;
  const [picture, time] = open.children;
  caption.textContent = open.title = item.name;
  picture.src = urlOf("previewImages", item.name);
  time.textContent = item.time ?? "";
  time.hidden = item.time === undefined;
  open.onclick = () => view(index);
  checkbox.setAttribute("aria-label", text("select", item.name));
  checkbox.onchange = () => {
    if (checkbox.checked) selection.add(item.name);
    else selection.delete(item.name);
    showSelection();
  };
  return tile;
}

function showSelection() {
  [...$("#grid").children].forEach((tile, index) => {
    const chosen = selection.has(library[tab][index].name);
    tile.classList.toggle("chosen", chosen);
    tile.querySelector("input").checked = chosen;
  });
  $("#selection").hidden = selection.size === 0;
  $("#selection p").textContent = text("selected", selection.size);
}

function showTab(shown) {
  tab = shown;
  for (const kind of TABS) {
    $(`#${kind}`).setAttribute("aria-pressed", kind === tab);
    $(`#${kind} .count`).textContent = library[kind].length;
  }
  $("#grid").replaceChildren(...library[tab].map(tileOf));
  $("#empty").hidden = library[tab].length > 0;
  $("#select-all").disabled = library[tab].length === 0;
  showSelection();
}

async function reload() {
  library = await fetchLibrary();
  const present = allNames();
  for (const name of selection) if (!present.has(name)) selection.delete(name);
  showTab(tab);
}

// ---- The viewer

let viewed = { items: [], index: 0 };

function view(index, items = library[tab]) {
  if (!items[index]) return;
  viewed = { items, index };
  const { name } = items[index];
  // Only "mov" is listed as video, so movies of other kinds stand among the photos.
  const medium = /\.(mov|m4v|mp4|webm|mkv)$/i.test(name)
    ? Object.assign(document.createElement("video"), { controls: true, autoplay: true, playsInline: true })
    : Object.assign(document.createElement("img"), { alt: name });
  medium.onerror = () =>
    medium.replaceWith(Object.assign(document.createElement("p"), { textContent: text("unviewable") }));
  medium.src = urlOf("files", name);
  $("#stage").replaceChildren(medium);
  $("#viewer-name").textContent = name;
  $("#previous").hidden = index === 0;
  $("#next").hidden = index === items.length - 1;
  if (!$("#viewer").open) $("#viewer").showModal();
}

const viewedName = () => viewed.items[viewed.index].name;
const step = (distance) => view(viewed.index + distance, viewed.items);

// ---- Actions

function askToDelete(names) {
  const question = $("#question");
  $("#question-title").textContent = names.length === 1 ? text("deleteOne", names[0]) : text("deleteMany", names.length);
  question.returnValue = "";
  question.onclose = () => {
    if (question.returnValue !== "yes") return;
    $("#viewer").close();
    enqueue(() => deleteFiles(names));
  };
  question.showModal();
}

async function deleteFiles(names) {
  for (const [index, name] of names.entries()) {
    showStatus(text("deleting", index + 1, names.length), { progress: index / names.length });
    await deleteFile(name);
  }
  await reload();
  showStatus("");
}

async function pack(names) {
  showStatus(text("packing", names.length), { progress: null });
  await saveFiles(names);
  showStatus("");
}

/** The server answers every upload alike, so only the lists tell whether a file was taken. */
async function upload(files) {
  await reload();
  const refused = [];
  for (const [index, file] of files.entries()) {
    const storedName = file.name.replaceAll('"', "%22"); // as browsers write it into a form
    const wasThere = allNames().has(storedName);
    if (!wasThere) {
      const message = text("uploading", index + 1, files.length, file.name);
      await uploadFile(file, (fraction) => showStatus(message, { progress: (index + fraction) / files.length }));
      await reload();
    }
    const kind = TABS.find((listed) => library[listed].some((item) => item.name === storedName));
    if (wasThere || !kind) refused.push(file.name);
    else if (kind !== tab) showTab(kind);
  }
  showStatus(refused.length ? text("notAdded", refused.join(", ")) : text("uploaded"), { problem: refused.length > 0 });
}

function enqueueUpload(fileList) {
  const files = [...fileList];
  if (files.length) enqueue(() => upload(files));
}

// ---- Wiring

for (const kind of TABS) $(`#${kind}`).onclick = () => showTab(kind);
$("#select-all").onclick = () => {
  library[tab].forEach((item) => selection.add(item.name));
  showSelection();
};
$("#deselect").onclick = () => {
  selection.clear();
  showSelection();
};
$("#pack").onclick = () => enqueue(pack.bind(null, [...selection]));
$("#remove").onclick = () => askToDelete([...selection]);

$("#add").onclick = () => $("#chooser").click();
$("#chooser").onchange = (event) => {
  enqueueUpload(event.target.files);
  event.target.value = "";
};
for (const type of ["dragover", "dragleave", "drop"]) {
  document.addEventListener(type, (event) => {
    event.preventDefault();
    document.body.classList.toggle("dropping", type === "dragover");
    if (type === "drop") enqueueUpload(event.dataTransfer.files);
  });
}

$("#viewer").onclose = () => $("#stage").replaceChildren();
$("#viewer-close").onclick = () => $("#viewer").close();
$("#viewer-save").onclick = () => saveFile(viewedName());
$("#viewer-remove").onclick = () => askToDelete([viewedName()]);
$("#previous").onclick = () => step(-1);
$("#next").onclick = () => step(1);
document.addEventListener("keydown", (event) => {
  const distance = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
  if (distance && $("#viewer").open && !$("#question").open && event.target.tagName !== "VIDEO") step(distance);
});

enqueue(async () => {
  const [{ deviceName }] = await fetchList("/deviceinfo");
  $("#device").textContent = text("device", deviceName);
  await reload();
});
