// @ts-check
// The page's bridge to the host: window.hostBridge.invoke(command, args, options). The host
// injects this file at document start into its own pages only, inside a closure that then calls
// installHostBridge with the run's settings, the invoke key among them.
//
// The key must never reach the page's own scripts, which run after this one and may wrap any
// global. So everything the bridge uses is taken now, while the globals are still the web view's,
// and every object that carries the key has no prototype a page could hang a getter on.
//
// Calls go to the ipc scheme by fetch; bytes (a Blob, an ArrayBuffer or a typed array) travel as
// the raw body. WebKit crashes on Blob bodies to custom schemes, so Blobs become bytes first, and
// FormData is refused. Where the web view refuses the scheme itself, calls take the message
// channel instead, bytes as base64 (typed arrays crawl through it). A refused call rejects with
// the host's text. Every call carries an id of its own on either way: a request the web view
// refused may still have reached the host, which runs each id once.

/**
 * @typedef {object} BridgeSettings
 * @property {string} key the run's invoke key
 * @property {string} origin the app's own origin; any other page gets no bridge
 * @property {string} endpoint the ipc scheme's address, ending in "/"
 * @property {string} keyHeader the request header that carries the key
 * @property {string} statusHeader the answer header that says "ok" or "error"
 * @property {string} callIdHeader the request header that carries the call's id
 * @property {string} handler the name of the host's message handler
 */

/**
 * @typedef {{ headers?: Record<string, string> | Headers | [string, string][] }} InvokeOptions
 * @typedef {{ postMessage(message: string): Promise<unknown> }} MessageHandler
 * @typedef {{ webkit?: { messageHandlers?: Record<string, MessageHandler | undefined> } }} WebKitGlobals
 */

/** @param {BridgeSettings} settings */
function installHostBridge(settings) {
  'use strict';
  if (
    location.origin !== settings.origin ||
    Object.prototype.hasOwnProperty.call(window, 'hostBridge')
  ) {
    return;
  }
  const fetch = window.fetch.bind(window);
  const { parse, stringify } = JSON;
  const { assign, create, defineProperty, freeze, fromEntries } = Object;
  const { fromCharCode } = String;
  const NativeHeaders = Headers;
  const NativeBlob = Blob;
  const NativeFormData = FormData;
  const NativeTypeError = TypeError;
  const NativeUint8Array = Uint8Array;
  const NativeArrayBuffer = ArrayBuffer;
  const isView = ArrayBuffer.isView;
  const encode = btoa;
  const decode = atob;
  const encodeComponent = encodeURIComponent;
  const getRandomValues = crypto.getRandomValues.bind(crypto);
  const handler = /** @type {WebKitGlobals} */ (/** @type {unknown} */ (window)).webkit
    ?.messageHandlers?.[settings.handler];
  const postMessage = handler ? handler.postMessage.bind(handler) : undefined;

  /**
   * A fresh object without prototype: a page's getter on Object.prototype never sees it.
   * @template {object} T
   * @param {T} members
   * @returns {T}
   */
  const bare = (members) => assign(create(null), members);

  /** @param {Uint8Array} bytes */
  const toBase64 = (bytes) => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return encode(text);
  };

  /** @param {string} text */
  const fromBase64 = (text) => {
    const chars = decode(text);
    const bytes = new NativeUint8Array(chars.length);
    for (let i = 0; i < chars.length; i++) bytes[i] = chars.charCodeAt(i);
    return bytes.buffer;
  };

  /**
   * The raw bytes of a binary argument, or null for JSON arguments.
   * @param {unknown} args
   * @returns {Promise<Uint8Array | null>}
   */
  const rawBytes = async (args) => {
    if (args instanceof NativeFormData) throw 'FormData cannot be sent through the bridge';
    if (args instanceof NativeBlob) return new NativeUint8Array(await args.arrayBuffer());
    if (args instanceof NativeArrayBuffer) return new NativeUint8Array(args);
    if (isView(args)) return new NativeUint8Array(args.buffer, args.byteOffset, args.byteLength);
    return null;
  };

  /**
   * @param {string} command
   * @param {Uint8Array | null} bytes
   * @param {unknown} args
   * @param {Record<string, string>} headers
   */
  const viaFetch = async (command, bytes, args, headers) => {
    const response = await fetch(
      settings.endpoint + encodeComponent(command),
      bare({
        method: 'POST',
        body: bytes ? /** @type {BodyInit} */ (bytes) : stringify(args ?? {}),
        headers: bare({
          ...headers,
          'Content-Type': bytes ? 'application/octet-stream' : 'application/json',
          [settings.keyHeader]: settings.key,
        }),
      }),
    );
    if (response.headers.get(settings.statusHeader) !== 'ok') throw await response.text();
    const type = response.headers.get('Content-Type') || '';
    return type.startsWith('application/octet-stream') ? response.arrayBuffer() : response.json();
  };

  /**
   * @param {string} command
   * @param {Uint8Array | null} bytes
   * @param {unknown} args
   * @param {Record<string, string>} headers
   */
  const viaMessage = async (command, bytes, args, headers) => {
    if (!postMessage) throw 'the host offers no message channel';
    const post = bare({ command, key: settings.key, headers: bare({ ...headers }) });
    const text = bytes
      ? stringify(assign(post, { bytes: toBase64(bytes) }))
      : stringify(assign(post, { args: args ?? {} }));
    const reply = parse(/** @type {string} */ (await postMessage(text)));
    if (reply.status !== 'ok') throw reply.error;
    return 'bytes' in reply ? fromBase64(reply.bytes) : reply.json;
  };

  /** 32 hex digits from the web view's random source. */
  const newCallId = () => {
    const bytes = getRandomValues(new NativeUint8Array(16));
    let id = '';
    for (let i = 0; i < bytes.length; i++) id += (bytes[i] + 0x100).toString(16).slice(1);
    return id;
  };

  let blocked = false;

  /**
   * @param {string} command
   * @param {unknown} [args]
   * @param {InvokeOptions} [options]
   */
  const invoke = async (command, args = {}, options = {}) => {
    const bytes = await rawBytes(args);
    /** @type {Record<string, string>} */
    const headers =
      options && options.headers ? fromEntries(new NativeHeaders(options.headers)) : {};
    headers[settings.callIdHeader] = newCallId();
    if (!blocked) {
      try {
        return await viaFetch(command, bytes, args, headers);
      } catch (failure) {
        // A TypeError means the web view refused the request itself; answers are strings.
        if (!(failure instanceof NativeTypeError)) throw failure;
        blocked = true;
      }
    }
    return viaMessage(command, bytes, args, headers);
  };

  defineProperty(window, 'hostBridge', {
    value: freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
}
