#include "bridge_script.hpp"

#include "shell/core/ipc.hpp"

#include <nlohmann/json.hpp>

namespace zahlenhain::shell::gtk {

namespace {

// Blobs become bytes before they reach the ipc scheme: WebKit crashes on Blob request bodies to
// custom schemes. The message channel cannot carry typed arrays efficiently, so bytes travel as
// base64 there.
constexpr std::string_view script_body = R"JS(
  if (location.origin !== ORIGIN || Object.prototype.hasOwnProperty.call(window, 'hostBridge')) {
    return;
  }
  const toBase64 = (bytes) => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  };
  const fromBase64 = (text) => {
    const chars = atob(text);
    const bytes = new Uint8Array(chars.length);
    for (let i = 0; i < chars.length; i++) bytes[i] = chars.charCodeAt(i);
    return bytes.buffer;
  };
  const rawBytes = async (args) => {
    if (typeof FormData !== 'undefined' && args instanceof FormData) {
      throw 'FormData cannot be sent through the bridge';
    }
    if (typeof Blob !== 'undefined' && args instanceof Blob) {
      return new Uint8Array(await args.arrayBuffer());
    }
    if (args instanceof ArrayBuffer) return new Uint8Array(args);
    if (ArrayBuffer.isView(args)) return new Uint8Array(args.buffer, args.byteOffset, args.byteLength);
    return null;
  };
  const viaFetch = async (command, bytes, args, headers) => {
    const response = await fetch(ENDPOINT + encodeURIComponent(command), {
      method: 'POST',
      body: bytes ?? JSON.stringify(args ?? {}),
      headers: {
        ...headers,
        'Content-Type': bytes ? 'application/octet-stream' : 'application/json',
        [KEY_HEADER]: KEY,
      },
    });
    if (response.headers.get(STATUS_HEADER) !== 'ok') throw await response.text();
    const type = response.headers.get('Content-Type') || '';
    return type.startsWith('application/octet-stream') ? response.arrayBuffer() : response.json();
  };
  const viaMessage = async (command, bytes, args, headers) => {
    const post = { command, key: KEY, headers };
    if (bytes) post.bytes = toBase64(bytes);
    else post.args = args ?? {};
    const reply = JSON.parse(await window.webkit.messageHandlers[HANDLER].postMessage(JSON.stringify(post)));
    if (reply.status !== 'ok') throw reply.error;
    return 'bytes' in reply ? fromBase64(reply.bytes) : reply.json;
  };
  let blocked = false;
  const invoke = async (command, args = {}, options = {}) => {
    const bytes = await rawBytes(args);
    const headers = options && options.headers ? Object.fromEntries(new Headers(options.headers)) : {};
    if (!blocked) {
      try {
        return await viaFetch(command, bytes, args, headers);
      } catch (failure) {
        // A TypeError means the web view refused the request itself; answers are strings.
        if (!(failure instanceof TypeError)) throw failure;
        blocked = true;
      }
    }
    return viaMessage(command, bytes, args, headers);
  };
  Object.defineProperty(window, 'hostBridge', {
    value: Object.freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
)JS";

} // namespace

std::string bridge_script(std::string_view invoke_key, std::string_view app_origin) {
    const auto quoted = [](std::string_view text) {
        return nlohmann::json(std::string(text)).dump();
    };
    std::string script = "(() => {\n  'use strict';\n";
    script += "  const KEY = " + quoted(invoke_key) + ";\n";
    script += "  const ORIGIN = " + quoted(app_origin) + ";\n";
    script += "  const ENDPOINT = " + quoted(std::string(ipc_origin) + "/") + ";\n";
    script += "  const KEY_HEADER = " + quoted(invoke_key_header) + ";\n";
    script += "  const STATUS_HEADER = " + quoted(status_header) + ";\n";
    script += "  const HANDLER = " + quoted(message_handler_name) + ";\n";
    script += script_body;
    script += "})();\n";
    return script;
}

} // namespace zahlenhain::shell::gtk
