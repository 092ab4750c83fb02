const context = document.getElementById('bench').getContext('2d');
context.fillStyle = '#fff';
context.fillRect(0, 0, 679, 237);
context.strokeRect(20, 20, 639, 197);
window.zoomlens = {
  ready: WebAssembly.compileStreaming(fetch('bare-module.wasm')).then(() => {
    document.getElementById('status').textContent = 'ready';
  }),
};
